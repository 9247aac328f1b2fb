#pragma once

#include <QString>

// Which renderer Qt Quick should draw with on this machine.
//
// Without a GPU, OpenGL is Mesa's software rasteriser (llvmpipe, softpipe): every
// frame then redraws the whole window on the CPU, and loading Mesa alone costs
// hundreds of milliseconds and ~100 MB at start. Qt Quick's own software renderer
// redraws only what changed and loads nothing extra, so it is far cheaper there.
// With a GPU, or when the user has chosen a backend, the default stays.
struct SceneGraphMachine
{
    bool userChoseBackend = false;   // QT_QUICK_BACKEND or QSG_RHI_BACKEND set
    bool softwareGlForced = false;   // LIBGL_ALWAYS_SOFTWARE set
    bool hasRenderDevice = true;     // a DRM render node (/dev/dri/renderD*) exists
};

bool prefersSoftwareSceneGraph(const SceneGraphMachine &machine);

// Reads the machine; on systems other than Linux it reports a render device.
SceneGraphMachine probeSceneGraphMachine();

// Applies the choice; call before the first Qt Quick window exists.
void chooseSceneGraphBackend();
