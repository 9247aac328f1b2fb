#pragma once

// The interface language: Arabic, right to left, unless the user chose English.
enum class UiLanguage { Ar, En };
