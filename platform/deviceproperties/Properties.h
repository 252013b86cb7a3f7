#pragma once

// Everything of the camera property model in one include: ids and property
// sets, the typed properties, option lists, the property store, and the
// value classes (time tables, configuration sets, profiles).

#include "TOptions.h"
#include "deviceproperties/ConfigSet.h"
#include "EPropertySet.h"
#include "deviceproperties/ExposureWindow.h"
#include "deviceproperties/HasProperties.h"
#include "deviceproperties/LongProperty.h"
#include "deviceproperties/Profile.h"
#include "deviceproperties/Profiles.h"
#include "deviceproperties/Property.h"
#include "deviceproperties/PropertyContainer.h"
#include "deviceproperties/PropertyID.h"
#include "deviceproperties/PropertyMap.h"
#include "deviceproperties/SubViewSet.h"
#include "deviceproperties/PropertyTypes.h"
#include "deviceproperties/TMultiOptions.h"
#include "deviceproperties/TProperty.h"
#include "deviceproperties/TimeTable.h"
#include "deviceproperties/TimeTableRange.h"
#include "deviceproperties/VideoMotionAnalysisLineListProperty.h"
#include "deviceproperties/VideoMotionAnalysisWindow.h"
#include "deviceproperties/VideoMotionWindow.h"
