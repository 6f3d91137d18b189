#pragma once

class MeshBuilder;

/// The models of the 3-D chat space, generated from their descriptions below rather than loaded:
/// the listener's head and headphones of the standard styles, the licensed edition's character
/// (head, headphones, body), the location points and the wire ring they sit on.
///
/// All share the scene's frame: the head's centre at the origin, facing +z (towards the camera),
/// its left ear towards +x, y up; lengths in scene units (the points are 40 from the centre).
namespace BinauralShapes {

void head(MeshBuilder &mesh);
void headphones(MeshBuilder &mesh);
void characterHead(MeshBuilder &mesh);
void characterHeadphones(MeshBuilder &mesh);
void characterBody(MeshBuilder &mesh);
/// A location point's sphere, radius 50 (scaled down in the scene).
void point(MeshBuilder &mesh);
void ring(MeshBuilder &mesh);

} // namespace BinauralShapes
