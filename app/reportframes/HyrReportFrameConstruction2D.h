#ifndef HyrReportFrameConstruction2DH
#define HyrReportFrameConstruction2DH

#include <QCoreApplication>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameBase.h"
#include "HyrReportFrameConstructionView2DHelper.h"

/*! The construction frame of the reports of two-dimensional projects (frame kind 4): the
	construction sketch with its distance caption, the materials used in the construction with
	their basic data, all interfaces of the project and the location settings. It prints one
	sketch, number 1.

	Material files are read while the frame is laid out; a missing or unreadable file leaves the
	material's value cells empty.
*/
class HyrReportFrameConstruction2D : public HyrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameConstruction2D)
public:
	/*! 'report' must be an input or assessment report of a two-dimensional project. */
	HyrReportFrameConstruction2D(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update, in print order: sketch heading, sketch and its
		caption, materials, interfaces, location settings.
	*/
	void update(QPaintDevice * device, double width) override;
	int numberOfSketches() const override { return 1; }

	QtVela::TextFrame						m_sketchHeading;
	HyrReportFrameConstructionView2DHelper	m_sketch;
	QtVela::TextFrame						m_interfaceHeading;
	QtVela::Table							m_interfaceTable;
	QtVela::TextFrame						m_locationHeading;
	QtVela::Table							m_locationTable;
	QtVela::TextFrame						m_materialHeading;
	QtVela::Table							m_materialTable;

private:
	void fillInterfaceTable(double width);
};

#endif // HyrReportFrameConstruction2DH
