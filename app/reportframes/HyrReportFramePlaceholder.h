#ifndef HyrReportFramePlaceholderH
#define HyrReportFramePlaceholderH

#include <QtVela_ReportFrameBase.h>

/*! Stands in for a report frame that is not built yet: registered under that frame's kind so
	that the frame kinds and their order are complete, it prints nothing (no item, height 0).
*/
class HyrReportFramePlaceholder : public QtVela::ReportFrameBase {
public:
	HyrReportFramePlaceholder(QtVela::Report * report, QTextDocument * document) :
		QtVela::ReportFrameBase(report, document) {}
};

#endif // HyrReportFramePlaceholderH
