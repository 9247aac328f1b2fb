#pragma once

#include "core/uilanguage.h"
#include "update/updatestate.h"

#include <QString>

// Everything the update banner and the updates row say. failureMessage is the one
// place where a failure of the update steps becomes words.

// A version text with Arabic-Indic digits in the Arabic interface.
QString localVersion(const QString &version, UiLanguage language);

// progress × 100, rounded half away from zero.
int roundedPercent(double progress);

QString failureMessage(const QString &failureText, UiLanguage language, const QString &currentVersion);

QString bannerTitle(const QString &newVersion, UiLanguage language);
// The line under the banner's progress bar while downloading or ready; empty otherwise.
QString bannerProgressLine(UpdateState state, double progress, UiLanguage language);

QString updatesTileSubtitle(UpdateState state, UiLanguage language, const QString &currentVersion,
                            const QString &newVersion, const QString &failureText);
