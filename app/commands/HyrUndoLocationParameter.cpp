/*
 * Both directions run the same swap: the first redo() puts the new location into the project and
 * leaves the previous one in the members, which the next undo() swaps back. This holds because the
 * undo stack strictly alternates the two.
 */
#include "HyrUndoLocationParameter.h"

#include <utility>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoLocationParameter::HyrUndoLocationParameter(const KOR::Path & climateDataFilePath,
												   const KOR::Flag & useCustomLocation,
												   const KOR::Parameter & latitude, const KOR::Parameter & longitude,
												   const KOR::IntPara & timeZone, const KOR::Parameter & albedo) :
	m_climateDataFilePath(climateDataFilePath),
	m_useCustomLocation(useCustomLocation),
	m_latitude(latitude),
	m_longitude(longitude),
	m_timeZone(timeZone),
	m_albedo(albedo)
{
	setText(tr("Climate location changed"));
}


HyrUndoLocationParameter::~HyrUndoLocationParameter() {
}


void HyrUndoLocationParameter::undo() {
	exchange();
}


void HyrUndoLocationParameter::redo() {
	exchange();
}


void HyrUndoLocationParameter::exchange() {
	// Without an open project this throws before the first swap, so the stored values stay
	// unchanged.
	HYGRION::Init & init = theProject().m_init;
	std::swap(init.m_climateDataFilePath, m_climateDataFilePath);
	std::swap(init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION], m_useCustomLocation);
	// With 51 in the project and 48 stored, redo() leaves 48 there and 51 here; undo() reverses
	// it.
	std::swap(init.m_para[HYGRION::Init::SP_LATITUDE], m_latitude);
	std::swap(init.m_para[HYGRION::Init::SP_LONGITUDE], m_longitude);
	std::swap(init.m_intPara[HYGRION::Init::SIP_TIME_ZONE], m_timeZone);
	std::swap(init.m_para[HYGRION::Init::SP_ALBEDO], m_albedo);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_LOCATION, hyrModificationData(0));
}
