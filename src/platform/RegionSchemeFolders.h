#pragma once
#include <string>
#include <vector>

// Where the region holiday schemes are looked for, in this order: "regions" in
// the working directory, then <program folder>/../share/lorvane/regions (the
// build tree and an installed copy alike).
std::vector<std::string> RegionSchemeFolders();
