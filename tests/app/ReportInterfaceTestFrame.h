#ifndef ReportInterfaceTestFrameH
#define ReportInterfaceTestFrameH

#include <string>

#include <QString>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameConstruction1D.h"
#include "HyrReportFrameInterfaceHelper.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportInput1D.h"
#include "HyrReportProjectHelper.h"

namespace test {

/*! Prints the interfaces of the two sides of a one-dimensional construction with one interface
	helper per side, each under a caption with the side and the interface name; a side without
	interface gets its caption only. It stands in for the interfaces frame of the input report,
	which is not built yet, in the tests and in the report_pdf program.
*/
class InterfaceSidesTestFrame : public QtVela::ReportFrameBase {
public:
	InterfaceSidesTestFrame(QtVela::Report * report, QTextDocument * document) :
		QtVela::ReportFrameBase(report, document),
		m_firstCaption(document, nullptr),
		m_secondCaption(document, nullptr),
		m_first(report, document),
		m_second(report, document)
	{}

	void update(QPaintDevice * device, double width) override {
		clearItems();
		const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
		addSide(m_firstCaption, m_first, "first side", analysis.m_leftInterface, device, width);
		addSide(m_secondCaption, m_second, "second side", analysis.m_rightInterface, device, width);
		QtVela::ReportFrameBase::update(device, width);
	}

	QtVela::TextFrame				m_firstCaption;
	QtVela::TextFrame				m_secondCaption;
	HyrReportFrameInterfaceHelper	m_first;
	HyrReportFrameInterfaceHelper	m_second;

private:
	void addSide(QtVela::TextFrame & caption, HyrReportFrameInterfaceHelper & helper, const char * side,
				 const std::string & name, QPaintDevice * device, double width)
	{
		const int d1 = m_report->textProperties().m_h1Descent;
		caption.setText(QString("<h2>Interface of the %1: %2</h2>").arg(side, QString::fromStdString(name).toHtmlEscaped()));
		addItem(new QtVela::ReportFrameItemTextFrame(&caption, device, width, d1, 2 * d1, false));
		for (const HYGRION::Interface & iface : reportProject(m_report).m_conditions.m_interfaceList) {
			if (!name.empty() && iface.m_name == name) {
				helper.createItems(iface, this, device, true, width);
				return;
			}
		}
	}
};

/*! The 1D input report with the interface sides frame as its interfaces frame (kind 5) after
	the project and solver information and the construction frame.
*/
class InterfaceSidesTestReport : public HyrReportInput1D {
public:
	using HyrReportInput1D::HyrReportInput1D;

	void initFrames() override {
		cleanFrameList();
		QTextDocument * document = textDocument();
		registerFrame(new HyrReportFrameProjectInfo(this, document), 2);
		registerFrame(new HyrReportFrameSolverInfo(this, document), 3);
		registerFrame(new HyrReportFrameConstruction1D(this, document), 4);
		registerFrame(new InterfaceSidesTestFrame(this, document), 5);
	}
};

} // namespace test

#endif // ReportInterfaceTestFrameH
