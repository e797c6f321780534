#ifndef HyrInput2DConstructionGuidesDialogH
#define HyrInput2DConstructionGuidesDialogH

#include <vector>

#include <QDialog>

namespace Ui {
	class HyrInput2DConstructionGuidesDialog;
}

namespace QtVela {
	class ValidatingLineEdit;
}

/*! The "Helper Lines" dialog of the 2D construction input: lists the positions of the horizontal
	guides (y) and the vertical guides (x) in m, moves the current guide to a typed position and
	removes the selected guides. Built for one run: setGuides(), exec(), then the caller takes
	both lists and the current guide back whatever the result (Close, Escape and the window's
	close button alike).
*/
class HyrInput2DConstructionGuidesDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrInput2DConstructionGuidesDialog(QWidget * parent);
	~HyrInput2DConstructionGuidesDialog() override;

	/*! Stores the lists, the guide to select (type 0 none, 1 horizontal, 2 vertical, and its
		position) and the area size, then fills the lists.
	*/
	void setGuides(const std::vector<double> & horizontalGuides, const std::vector<double> & verticalGuides,
				   int selectedType, double areaHeight, double areaWidth, double selectedPosition);

	const std::vector<double> & horizontalGuides() const { return m_horizontalGuides; }
	const std::vector<double> & verticalGuides() const { return m_verticalGuides; }

	/*! 1 when the "Horizontal" tab is current and its list has a current item, 2 the same for
		the "Vertical" tab, otherwise 0. A current item on the other tab does not count.
	*/
	int selectedGuideType() const;
	/*! The position of that current item; 0 when selectedGuideType() is 0. */
	double selectedGuidePosition() const;

	/*! The construction area's size as handed in with the lists, m. */
	double areaHeight() const { return m_areaHeight; }
	double areaWidth() const { return m_areaWidth; }

	/*! The position input (for tests). */
	QtVela::ValidatingLineEdit * positionEdit() const { return m_positionEdit; }

private:
	/*! Refills both lists and restores the remembered selection. */
	void fillLists();
	/*! Shows the position of the current tab's current item, or clears and disables the input. */
	void updatePositionEdit();
	/*! Moves the current guide of the current tab to the typed position; sorts both lists. */
	void moveSelected();
	/*! Removes the selected guides of the current tab and forgets the selection. */
	void removeSelected();

	Ui::HyrInput2DConstructionGuidesDialog *	m_ui;
	QtVela::ValidatingLineEdit *				m_positionEdit;
	/*! y positions, m: in the order received or, after a move, ascending. */
	std::vector<double>							m_horizontalGuides;
	/*! x positions, m. */
	std::vector<double>							m_verticalGuides;
	/*! Guide to select when the lists are filled: 0 none, 1 horizontal, 2 vertical. */
	int											m_selectedGuideType = 0;
	/*! Its position, m. */
	double										m_selectedGuidePosition = 0;
	/*! Size of the construction area, m. */
	double										m_areaHeight = 0;
	double										m_areaWidth = 0;
};

#endif // HyrInput2DConstructionGuidesDialogH
