#ifndef HyrReportFrameConditionSketches2DH
#define HyrReportFrameConditionSketches2DH

#include <map>

#include <QColor>
#include <QString>
#include <QStringList>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameBase.h"

class HyrReportBase;

namespace V2D {
	class ConstructionViewSetup2D;
}

/*! What the condition frames of a two-dimensional construction share: the caption, an overview
	table of the assigned conditions (number, colour, name) and per condition a sketch that
	brings it forward, followed by the condition's block; or the caption and a message when
	nothing is assigned. The names are the distinct assigned names of one assignment type,
	sorted case-sensitively when the frame is made; name k (from 0) has sketch number k + 1,
	which with the frame kind addresses the stored settings of its sketch.

	A derived frame gives its texts (translated in its own context), its colour map, how a
	sketch is set up and how a block is printed. GUI thread only.
*/
class HyrReportFrameConditionSketches2D : public HyrReportFrameBase {
public:
	/*! The texts of a frame. */
	struct Texts {
		/*! The caption without heading tags. */
		QString	m_caption;
		/*! Printed instead of the overview when nothing is assigned. */
		QString	m_noAssignments;
		QString	m_numberHeader;
		QString	m_nameHeader;
	};

	/*! 'report' must be a HyrReportBase with a project; the names are those of the assignments
		of 'assignmentType' of its project analysis.
	*/
	HyrReportFrameConditionSketches2D(QtVela::Report * report, QTextDocument * document, int assignmentType,
									  int frameKind);

	/*! Replaces the items of an earlier update. */
	void update(QPaintDevice * device, double width) override;
	int numberOfSketches() const override;

	/*! Deletes the block helpers of the last update. */
	virtual void clearHelpers() = 0;

	/*! The assigned conditions, sorted. */
	QStringList			m_names;
	QtVela::TextFrame	m_caption;
	QtVela::TextFrame	m_message;
	QtVela::Table		m_overview;

protected:
	/*! The frame's texts, translated. */
	virtual Texts texts() const = 0;
	/*! The report's name-to-colour map of the frame's conditions. */
	virtual std::map<QString, QColor> & colors(HyrReportBase & report) const = 0;
	/*! Brings 'name' forward in its sketch; 'stored' tells whether the sketch has stored
		settings, which are then kept.
	*/
	virtual void setUpSketch(V2D::ConstructionViewSetup2D & sketch, const std::map<QString, QColor> & colors,
							 const QString & name, bool stored) const = 0;
	/*! Appends the block of the condition 'name' with the number 'number' after its sketch;
		nothing for a name without condition.
	*/
	virtual void addBlock(const QString & name, const QString & number, QPaintDevice * device, double width) = 0;

	/*! The assignment type of the names. */
	const int	m_assignmentType;
	/*! The frame kind of the stored sketch settings. */
	const int	m_frameKind;
};

#endif // HyrReportFrameConditionSketches2DH
