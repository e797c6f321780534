#ifndef HyrReportFrameConstruction1DH
#define HyrReportFrameConstruction1DH

#include <memory>

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameConstructionView1DHelper.h"

/*! The construction frame of the one-dimensional input and assessment reports (frame kind 4):
	the construction sketch, the interfaces on both surfaces, the location of the climate data,
	the materials with their key parameters, and thermal resistance, surface resistances and
	U-value. Only for reports of one-dimensional projects.

	Material files are read while the frame is laid out; a missing or unreadable file leaves
	the material's parameter cells empty. Without a thermal resistance of every layer, or
	without surface resistance on a side, the U-value reads "Not defined".
*/
class HyrReportFrameConstruction1D : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameConstruction1D)
public:
	/*! 'report' must be an input or assessment report of a one-dimensional project; the
		contents are built on its text document.
	*/
	HyrReportFrameConstruction1D(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items (and the sketch) of an earlier update, in print order: sketch caption
		and sketch, interfaces, location, materials, thermal properties, each with its caption.
	*/
	void update(QPaintDevice * device, double width) override;

	QtVela::TextFrame							m_sketchCaption;
	/*! The sketch of the last update; a new one for every update. */
	std::unique_ptr<HyrReportFrameConstructionView1DHelper>	m_sketch;
	QtVela::TextFrame							m_interfacesCaption;
	QtVela::Table								m_interfacesTable;
	QtVela::TextFrame							m_locationCaption;
	QtVela::Table								m_locationTable;
	QtVela::TextFrame							m_materialsCaption;
	QtVela::Table								m_materialsTable;
	QtVela::TextFrame							m_thermalCaption;
	QtVela::Table								m_thermalTable;

private:
	void fillInterfacesTable(double width, const QString & firstSide, const QString & secondSide);
	void fillLocationTable(double width);
	void fillMaterialsTable(double width);
	void fillThermalTable(double width, const QString & firstSide, const QString & secondSide);
};

#endif // HyrReportFrameConstruction1DH
