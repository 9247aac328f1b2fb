#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The icon table for views. A code that is not in the table is taken as a glyph code
// point of the Round font itself, so icons chosen by name can be used directly.
class IconSet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Icons by name, for views (IconSet.ArrowBack): the number of the book's icon
    // table (icons.h) where the table has one, else the Round font's own code point.
    enum Name : quint32 {
        ArrowBack = 0xE5C4,
        Article = 0xEF42,
        AutoAwesome = 0xF596,
        AutoStories = 0xF59C,
        BatteryFull = 0xE1A4,
        Bookmark = 0xF5D1,
        BrightnessAuto = 0xE1AB,
        Check = 0xF636,
        Close = 0xE5CD,
        ContentCopy = 0xF66C,
        Contrast = 0xEB37,
        CopyAll = 0xF673,
        DarkMode = 0xE51C,
        Description = 0xE873,
        Download = 0xF090,
        ExpandMore = 0xE5CF,
        Favorite = 0xF738,
        FavoriteBorder = 0xF737,
        FormatLineSpacing = 0xE240,
        FormatSize = 0xE245,
        HistoryEdu = 0xF7EE,
        Home = 0xF7F5,
        InfoOutline = 0xF815,
        IosShare = 0xF826,
        Language = 0xE894,
        LightMode = 0xE518,
        LightbulbOutline = 0xF854,
        Lock = 0xE897,
        MenuBook = 0xF8B4,
        MotionPhotosOff = 0xE9C0,
        NavigateNext = 0xF8F5,
        NightsStay = 0xF0008,
        NightsStayOutlined = 0xF216,
        NotificationsActive = 0xE7F7,
        NotificationsOff = 0xE7F6,
        RecordVoiceOverOutlined = 0xF2F3,
        Refresh = 0xE5D5,
        ScatterPlot = 0xE268,
        Search = 0xE8B6,
        Settings = 0xE8B8,
        SkipNext = 0xE044,
        SourceOutlined = 0xF3B7,
        SystemUpdate = 0xE62A,
        TextFields = 0xF021E,
        TouchApp = 0xF0245,
        Translate = 0xF0250,
        VerifiedOutlined = 0xF47C,
        Vibration = 0xE62D,
        Visibility = 0xE8F4,
        VolumeUp = 0xE050,
        Warning = 0xE002,
        WaterDrop = 0xE798,
    };
    Q_ENUM(Name)

    Q_INVOKABLE QString glyph(quint32 code) const;
    Q_INVOKABLE bool outlined(quint32 code) const;
    Q_INVOKABLE bool mirrored(quint32 code) const;
};
