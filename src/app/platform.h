#pragma once

namespace dolls {

// True where something manages top-level windows (and so carries out a request to
// maximise); a bare X server has nothing that would.
bool hasWindowManager();

} // namespace dolls
