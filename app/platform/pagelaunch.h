#pragma once

#include <QString>
#include <QStringList>

// The command line that opens a page of the book: what activating a reminder starts the
// program with, or hands to the copy already running. Linux's agent passes it as
// arguments; a Windows toast carries it as its launch text, which the system gives back
// to the toast activator when the toast is activated. The shell reads the arguments
// (shell/openrequest.h) and checks the numbers against the book.

// `--open-chapter <num>`; nothing for 0 (a reminder that opens no page).
QStringList chapterPageArguments(int chapter);
// `--open-item <id>`.
QStringList itemPageArguments(int item);

// The arguments as one launch text: the option and its number, one blank between.
QString pageLaunchText(const QStringList &arguments);
// The arguments of a launch text written by pageLaunchText. The text comes back through
// the system from anyone who can reach the activator, so only exactly one option and a
// number of plain digits reads back; anything else gives nothing (the window is then
// just raised).
QStringList pageArgumentsFromLaunch(const QString &text);
