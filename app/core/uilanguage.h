#pragma once

// The interface language: Arabic, right to left, unless the user chose English.
enum class UiLanguage { Ar, En };

// Models take the language as the flag QML has (AppRoot.english).
constexpr UiLanguage uiLanguage(bool english) { return english ? UiLanguage::En : UiLanguage::Ar; }
