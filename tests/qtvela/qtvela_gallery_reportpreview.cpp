// Gallery mode "reportpreview": the report preview dialog on the sample report of the report tests
// (three frames with texts, tables, a picture and a construction cross-section), with one
// settings page of a program.
#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>

#include <QtVela_ReportPreview.h>
#include <QtVela_ReportPreviewPageWidget.h>

#include "QtVelaReportTestSupport.h"

namespace {

/*! A program's page: one check box per frame kind of the sample report. */
class FramesPage : public QtVela::ReportPreviewPageWidget {
public:
	explicit FramesPage(QtVela::ReportPreview * preview) : QtVela::ReportPreviewPageWidget(preview) {
		QVBoxLayout * layout = new QVBoxLayout(this);
		const char * const names[] = { "Construction", "Picture", "Construction sketch" };
		for (int kind = 2; kind <= 4; ++kind) {
			QCheckBox * box = new QCheckBox(names[kind - 2], this);
			box->setChecked(true);
			layout->addWidget(box);
			preview->registerCheckBox(box, kind);
		}
		layout->addStretch();
	}
};

} // namespace

int showReportPreview(QApplication &) {
	// five frame kinds known: the frames follow their check boxes
	test::SampleSettings settings(5);
	test::SampleReport report(&settings);
	test::buildPrintedReport(report);
	QtVela::ReportPreview preview(&report, nullptr);
	preview.set("Sample header", "", "Sample footer", "Sample report");
	preview.addPage("Frames", new FramesPage(&preview));
	return preview.exec();
}
