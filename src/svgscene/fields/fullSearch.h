#pragma once

class SampleGrid;

/// Writes every sample's exact distance to the nearest pixel of the other kind, in one pass over the source.
void searchWholeReach(const SampleGrid& grid);
