#pragma once
// Private to the window layer: whether modal loops may run on the
// display-less platform (the test hooks that answer them switch it on).

bool& QvModalLoopsAllowed();
