#ifndef HyrSimulationViewH
#define HyrSimulationViewH

#include <QWidget>

namespace Ui {
	class HyrSimulationView;
}

/*! The main window's page for the simulation set-up: the model, solver and performance option
	pages as tabs ("Model Options" current at first) beside the start page, in a scroll area.

	The pages listen to the project handler themselves; the view has no slots or signals of its
	own. A start, by the start page's buttons or through startSimulation(), is held back while a
	field of any of its pages refuses its text: the page of that field comes to the front with
	the note and the focus (the view is the start page's input area). GUI thread only.
*/
class HyrSimulationView : public QWidget {
	Q_OBJECT
public:
	explicit HyrSimulationView(QWidget * parent);
	~HyrSimulationView() override;

	/*! A normal start, exactly as the start page's start button does it. */
	void startSimulation();
	/*! Whether a field of the view refuses its text, so that a start would be held back: as
		the start finds it while the view shows, and as it would find it once shown while the
		main window shows another view (the fields on the tabs behind count in both).
	*/
	bool holdsRefusedInput() const;

private:
	/*! The Designer form with the pages. Owned. */
	Ui::HyrSimulationView *	m_ui;
};

#endif // HyrSimulationViewH
