#pragma once

namespace zorvi {

// Software OpenGL keeps its textures on the heap, and memory fresh from the system costs more than filling it
// does. This asks for the first stretch of the heap in huge pages. Large blocks beyond it go back to the
// system when freed, as the holes that they would leave make the heap grow. It is only advice.
void prepareHeapForTextures();

}  // namespace zorvi
