#include "HyrReportFrameConstructionView2DHelper.h"

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportBase.h"
#include "HyrReportFrameBase.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

HyrReportFrameConstructionView2DHelper::HyrReportFrameConstructionView2DHelper(QtVela::Report * report,
																			   QTextDocument * document,
																			   int numberInFrame) :
	HyrReportFrameHelperBase(report, document),
	m_caption(document, nullptr),
	m_numberInFrame(numberInFrame)
{
}


void HyrReportFrameConstructionView2DHelper::addConstructionView(HyrReportFrameBase * frame, QPaintDevice * device,
																 bool captionFlag, double width)
{
	QTVELA_ASSERT(frame != nullptr);
	const int d1 = m_report->textProperties().m_h1Descent;
	const HyrReportBase * report = dynamic_cast<const HyrReportBase *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const HyrReportSettings & settings = reportSettings(m_report);
	// the same content as a new sketch data value of the report; the whole settings are replaced
	m_sketchData = report->sketchDataCollection(settings, frame->frameType(), m_numberInFrame);
	// the reports of the main program are chosen by the project's dimension; another project
	// (a 2D report printed by a tool for a 1D wall) is drawn as its grid extract, as the other
	// 2D sketches of the reports do, rather than ending the program

	frame->addItem(new V2D::ReportFrameItemConstruction2DView(m_sketchData, device, width, d1, 0, false));

	QString unit = m_sketchData.m_settings.m_measurementChainProperties.m_unit.trimmed();
	if (unit.isEmpty())
		unit = QStringLiteral("m");
	m_caption.setText(tr("Construction sketch. Distances in %1.").arg(unit.toHtmlEscaped()));
	frame->addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 0, captionFlag));
}


void HyrReportFrameConstructionView2DHelper::setObjectsVisibility(const V2D::ObjectVisibilities & visibilities) {
	m_sketchData.m_settings.m_sceneOptions.m_objectVisibilities = visibilities;
}
