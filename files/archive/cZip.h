// The zip writer's earlier header name; the zip writer is zip_writer.h.
#pragma once

#include "files/archive/zip_writer.h"
