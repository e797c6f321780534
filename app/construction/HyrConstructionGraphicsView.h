#ifndef HyrConstructionGraphicsViewH
#define HyrConstructionGraphicsViewH

#include <vector>

#include <QGraphicsView>

#include <HYGRION_Assignment.h>

/*! Stand-in for the construction editor's graphics view. It draws nothing yet; it keeps the
	assignments last handed for highlighting so that the lists that select grid ranges can be
	connected to it now. No thumbnail is written.
*/
class HyrConstructionGraphicsView : public QGraphicsView {
	Q_OBJECT
public:
	explicit HyrConstructionGraphicsView(QWidget * parent);

	/*! Replaces the highlighted assignments. */
	void highlightAssignments(const std::vector<HYGRION::Assignment> & assignments);
	/*! The assignments last handed to highlightAssignments(). */
	const std::vector<HYGRION::Assignment> & highlightedAssignments() const { return m_highlighted; }

private:
	std::vector<HYGRION::Assignment>	m_highlighted;
};

#endif // HyrConstructionGraphicsViewH
