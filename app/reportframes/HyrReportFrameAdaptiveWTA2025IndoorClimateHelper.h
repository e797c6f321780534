#ifndef HyrReportFrameAdaptiveWTA2025IndoorClimateHelperH
#define HyrReportFrameAdaptiveWTA2025IndoorClimateHelperH

#include <QCoreApplication>

#include "HyrReportFrameAdaptiveIndoorClimateHelperBase.h"

/*! The report items of the adaptive indoor climate after WTA 6.2 (2025) of an engineering indoor
	interface: a table of the load class, the temperature limits, the additional moisture, the
	surface coefficients and the summer cap; the indoor temperature and the additional moisture
	over the outdoor temperature; and, when the project's location climate can be evaluated, a
	year of the generated indoor climate. Owned by the interfaces frame. GUI thread only.
*/
class HyrReportFrameAdaptiveWTA2025IndoorClimateHelper : public HyrReportFrameAdaptiveIndoorClimateHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameAdaptiveWTA2025IndoorClimateHelper)
public:
	HyrReportFrameAdaptiveWTA2025IndoorClimateHelper(QtVela::Report * report, QTextDocument * document);

	/*! Appends the items of an EngineeringIndoor interface with the WTA 2025 indoor climate to the
		frame; any other interface adds nothing. 'allowPageBreak' is the page-break flag of the
		table and the right model chart. A value of the table that cannot be converted leaves the
		later rows empty; errors of resolving the climate file's placeholders pass after the table
		and the model charts were appended.
	*/
	void createItems(const HYGRION::Interface & iface, QtVela::ReportFrameBase * frame, QPaintDevice * device,
					 bool allowPageBreak, double width);
};

#endif // HyrReportFrameAdaptiveWTA2025IndoorClimateHelperH
