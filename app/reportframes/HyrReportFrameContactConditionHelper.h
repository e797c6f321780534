#ifndef HyrReportFrameContactConditionHelperH
#define HyrReportFrameContactConditionHelperH

#include <QCoreApplication>
#include <QString>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class ContactCond;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The printable description of one contact condition: a numbered heading, the table of its
	parameters and, for a moisture-dependent vapour retarder, a chart of its sd-value over the
	relative humidity.

	The contact-condition frames own one helper per printed condition; the items appended refer
	to the helper's heading and table, so the helper must live as long as them. A helper is
	filled once. GUI thread only.
*/
class HyrReportFrameContactConditionHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameContactConditionHelper)
public:
	/*! The report of the frame and its text document, on which heading and table are built. */
	HyrReportFrameContactConditionHelper(QtVela::Report * report, QTextDocument * document);

	HyrReportFrameContactConditionHelper(const HyrReportFrameContactConditionHelper &) = delete;
	HyrReportFrameContactConditionHelper & operator=(const HyrReportFrameContactConditionHelper &) = delete;

	/*! Appends the heading "<number> - <name>", the parameter table ('itemFlag' is its
		page-break flag) and, for a moisture-dependent vapour retarder, the sd chart to 'frame',
		each 'width' wide. A condition type without table (VOC mass transfer, an unknown type)
		gets its heading only.
	*/
	void createItems(const HYGRION::ContactCond & condition, const QString & number, QtVela::ReportFrameBase * frame,
					 QPaintDevice * device, bool itemFlag, double width);

	QtVela::TextFrame	m_heading;
	QtVela::Table		m_table;

private:
	/*! The three-column table of an air-material interface. */
	void fillAirMaterialTable(const HYGRION::ContactCond & condition);
	/*! The three-column table of a foil with constant sd-value. */
	void fillFoilTable(const HYGRION::ContactCond & condition);
	/*! The two-column table of a moisture-dependent foil. */
	void fillAdaptiveFoilTable(const HYGRION::ContactCond & condition);
	/*! The three-column table of an additional contact resistance. */
	void fillResistanceTable(const HYGRION::ContactCond & condition);
	/*! The sd-value chart of a moisture-dependent foil, appended. */
	void addSdChart(const HYGRION::ContactCond & condition, QtVela::ReportFrameBase * frame, QPaintDevice * device,
					double width);
};

#endif // HyrReportFrameContactConditionHelperH
