/*
 * Defines the program-wide ring catalogue and steel grade objects.
 */
#include "catalog/CatalogGlobals.h"

clsVelkor gclsVelkor;
zKVComMaterialDummy gobjMaterial;
