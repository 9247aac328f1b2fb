#pragma once

#include "core/bookcontent.h"
#include "core/settingsstore.h"
#include "platform/notificationservice.h"

#include <QList>

// The remembrances the periodic reminder says, in this order, and the rule built from
// the settings. Each one is the book's own, brief, said at any time and understood
// without its surroundings; none belongs to a time of day or an occasion. The reasons
// are kept with the ids so a change of the set is a change of this list.
struct PeriodicChoice {
    int item;
    const char *why;
};

inline constexpr PeriodicChoice periodicSet[] = {
    {259, "glorification: subhana-llahi-l-azimi wa-bihamdih, its reward in one line"},
    {254, "glorification and praise: subhana-llahi wa-bihamdih, said any day"},
    {256, "glorification: the two words light on the tongue, heavy in the balance"},
    {257, "the four words: glorification, praise, tahleel and takbir"},
    {261, "the four words dearest to Allah, in any order"},
    {264, "praise and tahleel: the best supplication and the best remembrance"},
    {265, "the lasting good deeds: the four words and la hawla wa-la quwwata illa bi-llah"},
    {253, "asking forgiveness: the Prophet's hundred times a day"},
    {248, "asking forgiveness and repenting, more than seventy times a day"},
    {250, "asking forgiveness: astaghfiru-llaha-l-azim, with its promise"},
    {219, "blessings on the Prophet: one blessing returned tenfold"},
};

// The longest text the set may hold, in characters of the book's text: one that fits a
// notification without being cut.
inline constexpr int periodicTextMaxLength = 200;

// Chapters said at one time of day only (morning and evening; before sleeping), whose
// items the set never takes, and which the daily reminders open.
inline constexpr int morningEveningChapter = 27;
inline constexpr int sleepChapter = 28;

// The rule the settings ask for: off unless "rP" is on. The texts are the book's Arabic,
// in English followed by the pronunciation where the item has one; ids the book lacks
// are left out.
PeriodicRule periodicRule(const Settings &settings, const BookContent *book);
