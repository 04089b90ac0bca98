// How a table's rows are sorted: the grid's sort settings, by number or by
// text, with or without regard to case.
#pragma once

namespace catalyx {

enum SortCode { NumAsc = 3, NumDesc = 4, TextAscNoCase = 5, TextDescNoCase = 6, TextAsc = 7, TextDesc = 8 };

} // namespace catalyx
