#ifndef SolverUIMainH
#define SolverUIMainH

/*! The program HygrionSolverUI within an existing QApplication: help, version and command-line
	errors in the information dialog, otherwise the solver window with its run and the event
	loop. Returns the exit code: 0 after help, version or when the window was closed; 1 after an
	argument error or a failed solver set-up.
*/
int solverUIMain(int argc, char * argv[]);

/*! The program HygrionSolverUI without a display (no application object can be made): the
	help page and the version on standard output (exit code 0), argument errors on standard
	error (exit code 1), and for a run the message that the window needs a display (exit code 1).
*/
int solverUIWithoutDisplay(int argc, char * argv[]);

#endif // SolverUIMainH
