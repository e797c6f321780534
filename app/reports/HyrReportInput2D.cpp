/*
 * Registers the eight input-data frames of a 2D report and notes which sketch numbers they print.
 * initFrames() sends its frames through registerSketchFrame(), which fills m_sketchNumbers;
 * HyrReportInput2DSketchPageWidget reads that map to create its buttons.
 */
#include "HyrReportInput2D.h"

#include "HyrReportFrameBase.h"
#include "HyrReportFrameConstruction2D.h"
#include "HyrReportFrameContactCondition2D.h"
#include "HyrReportFrameFieldCondition2D.h"
#include "HyrReportFrameInitialCondition2D.h"
#include "HyrReportFrameInterfaces2D.h"
#include "HyrReportFrameOutputs2D.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"

HyrReportInput2D::HyrReportInput2D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}


void HyrReportInput2D::initFrames() {
	// registerSketchFrame() writes entries but removes none, so a kind that has lost its sketches
	// would keep its old numbers without this.
	m_sketchNumbers.clear();
	cleanFrameList();
	QTextDocument * document = textDocument();
	registerSketchFrame(new HyrReportFrameProjectInfo(this, document), 2);
	registerSketchFrame(new HyrReportFrameSolverInfo(this, document), 3);
	registerSketchFrame(new HyrReportFrameConstruction2D(this, document), 4);
	registerSketchFrame(new HyrReportFrameInterfaces2D(this, document), 5);
	registerSketchFrame(new HyrReportFrameContactCondition2D(this, document), 6);
	registerSketchFrame(new HyrReportFrameInitialCondition2D(this, document), 7);
	registerSketchFrame(new HyrReportFrameFieldCondition2D(this, document), 8);
	registerSketchFrame(new HyrReportFrameOutputs2D(this, document), 15);
}


void HyrReportInput2D::registerSketchFrame(QtVela::ReportFrameBase * frame, int frameKind) {
	HyrReportBase::registerSketchFrame(frame, frameKind);
	const HyrReportFrameBase * sketchFrame = dynamic_cast<const HyrReportFrameBase *>(frame);
	// Frames of another class or without sketches get no entry, so the map holds no empty lists
	// from here.
	if (sketchFrame != nullptr && sketchFrame->numberOfSketches() > 0)
		m_sketchNumbers[frameKind] = sketchFrame->m_sketchNumbers;
}
