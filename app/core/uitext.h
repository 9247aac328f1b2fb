#pragma once

#include "core/uilanguage.h"

#include <QString>

// The interface is written in English and translated with Qt's translation system,
// so a translator adds a language with Qt Linguist alone (i18n/nuralin_<lang>.ts).
//
// Views use qsTr; the engine re-reads those bindings when the language changes.
// C++ texts are marked with QT_TRANSLATE_NOOP and looked up here for an explicit
// language: the functions that build them stay pure, and their tests need no
// application-wide translator.
QString uiText(UiLanguage language, const char *context, const char *source);

// The texts of one file or class, in one context:
//   constexpr UiTexts ui {"CounterStep"};
//   ui(language, QT_TRANSLATE_NOOP("CounterStep", "Done"))
// lupdate reads the context from each marker, so the two must name the same one.
struct UiTexts {
    const char *context;
    QString operator()(UiLanguage language, const char *source) const { return uiText(language, context, source); }
};

// Makes `language` the application's: installs its translation for qsTr and
// QCoreApplication::translate (none for English, the source language). Returns
// whether the installed translation changed, so the caller knows to retranslate.
bool applyUiLanguage(UiLanguage language);
