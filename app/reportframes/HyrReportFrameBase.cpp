/*
 * Takes the sketch count from the number list, so it follows later additions.
 */
#include "HyrReportFrameBase.h"

HyrReportFrameBase::HyrReportFrameBase(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document)
{
}


int HyrReportFrameBase::numberOfSketches() const {
	return static_cast<int>(m_sketchNumbers.size());
}
