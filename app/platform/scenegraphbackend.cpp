/*
 * Probes the environment and render devices, then switches Qt Quick to its software renderer if
 * the probe calls for it. The decision is separate from the probe, so it depends on nothing but
 * the struct passed in.
 */
#include "platform/scenegraphbackend.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

bool prefersSoftwareSceneGraph(const SceneGraphMachine &machine)
{
    if (machine.userChoseBackend)
        return false;
    return machine.softwareGlForced || !machine.hasRenderDevice;
}

SceneGraphMachine probeSceneGraphMachine()
{
    SceneGraphMachine machine;
    machine.userChoseBackend = qEnvironmentVariableIsSet("QT_QUICK_BACKEND")
            || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    machine.softwareGlForced = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
#ifdef Q_OS_LINUX
    // Render nodes are character devices, which QDir lists only with the System filter.
    machine.hasRenderDevice = !QDir(QStringLiteral("/dev/dri"))
                                       .entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files)
                                       .isEmpty();
#endif
    return machine;
}

void chooseSceneGraphBackend()
{
    if (prefersSoftwareSceneGraph(probeSceneGraphMachine()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
