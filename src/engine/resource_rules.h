// What outside data may ask of the resources: plain names, never paths, and pictures no larger than the
// decoder takes. Level files and the command line are checked against these before anything is read.
#pragma once
#include <string>

namespace eng {

// The widest and tallest picture the game decodes: a level element or a tile larger than this has no picture.
constexpr int largestPictureSide = 1 << 15;

// Whether `name` is a plain resource name: no folder separator ('/' or '\\'), no "..", no drive ("C:").
// Level and picture names come from level files and the command line: they name, they never locate.
bool isResourceName(const std::string& name);

}  // namespace eng
