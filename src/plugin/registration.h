#pragma once

/// Registers the module's C++ types under `uri`, at version 1.0.
void registerQmlTypes(const char* uri);
