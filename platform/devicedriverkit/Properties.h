#pragma once

// Everything of the camera property model in one include: ids and property
// sets, the typed properties, option lists, the property store, and the
// value classes (time tables, configuration sets, profiles).

#include "TOptions.h"
#include "devicedriverkit/ConfigSet.h"
#include "EPropertySet.h"
#include "devicedriverkit/ExposureWindow.h"
#include "devicedriverkit/HasProperties.h"
#include "devicedriverkit/LongProperty.h"
#include "devicedriverkit/Profile.h"
#include "devicedriverkit/Profiles.h"
#include "devicedriverkit/Property.h"
#include "devicedriverkit/PropertyContainer.h"
#include "devicedriverkit/PropertyID.h"
#include "devicedriverkit/PropertyMap.h"
#include "devicedriverkit/SubViewSet.h"
#include "devicedriverkit/PropertyTypes.h"
#include "devicedriverkit/TMultiOptions.h"
#include "devicedriverkit/TProperty.h"
#include "devicedriverkit/TimeTable.h"
#include "devicedriverkit/TimeTableRange.h"
#include "devicedriverkit/VideoMotionAnalysisLineListProperty.h"
#include "devicedriverkit/VideoMotionAnalysisWindow.h"
#include "devicedriverkit/VideoMotionWindow.h"
