#pragma once
// The OpenGL entry points the backend calls: GLEW's on the desktop; in the
// browser, emscripten's emulation of fixed-function OpenGL over WebGL.
#ifdef __EMSCRIPTEN__
#include <GL/gl.h>
#else
#include <GL/glew.h>
#endif
