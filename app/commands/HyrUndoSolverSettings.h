#ifndef HyrUndoSolverSettingsH
#define HyrUndoSolverSettingsH

#include <HYGRION_SolverSettings.h>

#include "HyrUndoCommandBase.h"

/*! Replaces the project's whole solver settings (m_init.m_solverSettings: parameters, flags,
	integrator, linear equation solver and preconditioner).

	undo() and redo() exchange the stored settings with the project's and announce
	HYR_MODIFICATION_SOLVER_SETTINGS with data 0.
*/
class HyrUndoSolverSettings : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of the new settings; 'text' becomes the command text unchanged. */
	HyrUndoSolverSettings(const QString & text, const HYGRION::SolverSettings & settings);
	~HyrUndoSolverSettings() override;

	void undo() override;
	void redo() override;

private:
	/*! The settings that are not in the project. */
	HYGRION::SolverSettings	m_solverSettings;
};

#endif // HyrUndoSolverSettingsH
