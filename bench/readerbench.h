// What the reader benchmarks share: the shipped book, fresh stores (reduced motion, so
// pages turn without their animation), an engine with the program's module, and an
// offscreen, software-rendered window whose stack opens the reader.
#pragma once

#include "shell/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>
#include <memory>

extern void qml_register_types_Nuralin();

// Before the application object exists: offscreen unless a display is asked for, and
// the software renderer, so figures do not depend on a GPU.
inline void prepareReaderBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

class ReaderBench
{
public:
    // Loads the book and opens the window; prints why and returns false when it cannot.
    bool start()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        registerFonts(QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts"));
        QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the book\n");
            return false;
        }
        const ContentLoadResult parsed = parseContent(file.readAll());
        if (!parsed.content) {
            std::fprintf(stderr, "the book does not parse: %s\n", qPrintable(parsed.error));
            return false;
        }
        book = parsed.content;
        settings.update([](Settings &s) { s.reduceMotion = true; });
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        qml_register_types_Nuralin();
        auto *root = engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
        root->attach(&settings, &progress, nullptr, book, true);

        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import Nuralin
Window {
    width: 860
    height: 820
    visible: true
    color: AppRoot.palette.background
    LayoutMirroring.enabled: !AppRoot.english
    LayoutMirroring.childrenInherit: true
    StackView {
        anchors.fill: parent
        Component.onCompleted: Navigator.stack = this
    }
    function open(ids, title) {
        return Navigator.stack.push(Qt.resolvedUrl("ReaderPage.qml"), { itemIds: ids, startIndex: 0, title: title })
    }
    function close() { Navigator.stack.clear() }
}
)",
                          QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/ReaderBench.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!window) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        frame();
        return true;
    }

    // The reader on these remembrances, or null when it did not open.
    QQuickItem *open(const QVariantList &ids, const QString &title)
    {
        QVariant page;
        QMetaObject::invokeMethod(window.get(), "open", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, ids),
                                  Q_ARG(QVariant, title));
        return page.value<QQuickItem *>();
    }

    void close() { QMetaObject::invokeMethod(window.get(), "close"); }

    // Lets pending work happen (sizing, bindings, cards released with deleteLater; no
    // event loop runs here), then renders one frame and waits for it.
    void frame()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        (void)window->grabWindow();
    }

    std::shared_ptr<const BookContent> book;
    SettingsStore settings;
    ProgressStore progress;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};
