#pragma once

namespace lumbrook {

/// Has every large block (decoded pictures, the renderer's copies of them) mapped on its own, so that freeing one
/// gives its pages back at once. Otherwise the C library soon serves such blocks from its heap, where the holes they
/// leave between levels are kept, and the resident memory creeps up by tens of megabytes over a long session.
/// Call it once, before the first picture is decoded.
void giveLargeBlocksBack();

} // namespace lumbrook
