/*
 * Both directions are one exchange of four values: the first redo() puts the constructor's values
 * into the project and leaves the former settings in the members, ready for undo().
 */
#include "HyrUndoOutputs.h"

#include <utility>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoOutputs::HyrUndoOutputs(const QString & text, const KOR::Flag & binaryFormat, const KOR::Unit & timeUnit,
							   const KOR::Parameter & maximumHygricRH, int asciiPrecision) :
	m_binaryFormat(binaryFormat),
	m_timeUnit(timeUnit),
	m_maximumHygricRH(maximumHygricRH),
	m_asciiPrecision(asciiPrecision)
{
	setText(text);
}


HyrUndoOutputs::~HyrUndoOutputs() {
}


void HyrUndoOutputs::undo() {
	HYGRION::Outputs & outputs = theProject().m_outputs;
	std::swap(outputs.m_binaryFormat, m_binaryFormat);
	std::swap(outputs.m_timeUnit, m_timeUnit);
	std::swap(outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH], m_maximumHygricRH);
	std::swap(outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value, m_asciiPrecision);
	// Comes after the last swap, so a receiver that reads the settings in response finds all four
	// in their new state.
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_OUTPUT_SETTINGS, hyrModificationData(0));
}


void HyrUndoOutputs::redo() {
	undo();
}
