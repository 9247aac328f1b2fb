// Not a target, a reference: the least window the program's stack can show, a Quick
// Controls window in the Material style with one label and one button, started as the
// floor is. Its distance from the bare window is what the stack costs before the
// program draws anything of its own.
#include "shell/firstframereport.h"
#include "floorsetup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    prepareFloor();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/NuralinStackWindow/StackWindow.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        reportFirstFrame();
        QCoreApplication::quit();
    }, Qt::SingleShotConnection);
    return app.exec();
}
