#ifndef HyrReportFrameInterfaces2DH
#define HyrReportFrameInterfaces2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameBase.h"
#include "HyrReportFrameInterfaceHelper.h"

/*! The interfaces of a two-dimensional construction in the input report (frame kind 5): an
	overview of the assigned interfaces (number, colour, name, type), then per interface a
	heading, a sketch in which it is highlighted and the others are grey (also with stored
	sketch settings), and the tables of the interface. Or the caption and a message when no
	interface is assigned. Name k (from 0) of the sorted assigned names has sketch number k + 1.
*/
class HyrReportFrameInterfaces2D : public HyrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameInterfaces2D)
public:
	/*! 'report' must be a HyrReportBase with a project; the names are those of its interface
		assignments.
	*/
	HyrReportFrameInterfaces2D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameInterfaces2D() override;

	/*! Replaces the items, headings and interface tables of an earlier update. */
	void update(QPaintDevice * device, double width) override;
	int numberOfSketches() const override { return static_cast<int>(m_sketchNumbers.size()); }

	/*! The distinct assigned interface names, sorted case-sensitively. */
	QStringList			m_names;
	QtVela::TextFrame	m_caption;
	QtVela::TextFrame	m_noInterfaces;
	QtVela::Table		m_overview;
	/*! One heading per name, in print order. */
	std::vector<std::unique_ptr<QtVela::TextFrame>>					m_headings;
	/*! One per name with an interface definition, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameInterfaceHelper>>	m_interfaceTables;

private:
	void fillOverview(double width);
};

#endif // HyrReportFrameInterfaces2DH
