#pragma once
// The OpenGL backend keeps a frame's quads until the frame is presented, so
// that it can leave out what cannot show (see platform/VisibleQuads.h).

// Draws every quad queued since the last call; the host calls it just before
// it presents the frame.
void drawQueuedQuads();

// Off: every quad is drawn whole, as the game asked for it; for checking that
// the planned frame is the same pixel for pixel. On by default.
void setQuadPlanning(bool on);
// The picture's height in game pixels (600, or more with the keyboard shown):
// what lies below it is left out.
void setPictureHeight(int height);
