#pragma once

#include "catalog/RingCatalog.h"
#include "catalog/SteelGrades.h"

// Program-wide objects of the catalogue: the one ring catalogue, filled by
// the catalogue loader and read by everything else, and the grade tables.
extern clsVelkor gclsVelkor;
extern zKVComMaterialDummy gobjMaterial;
