#pragma once

// Every operation on ZIP archives, one header per subject.
#include "ZipDelete.h"
#include "ZipEntries.h"
#include "ZipExtract.h"
#include "ZipFolder.h"
#include "ZipPaths.h"
#include "ZipRead.h"
#include "ZipRezip.h"
#include "ZipSizes.h"
#include "ZipText.h"
