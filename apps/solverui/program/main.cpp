// HygrionSolverUI: the solver of HygrionSolver in a worker thread behind a monitoring window
// (messages, step sizes and failures, solver statistics, live profiles of 1D constructions).

#include <QApplication>

#include <QtVela_Display.h>

#include "SolverUIMain.h"

int main(int argc, char * argv[]) {
	// without a display Qt would end the program while making the application object
	if (!QtVela::displayAvailable(argc, argv))
		return solverUIWithoutDisplay(argc, argv);
	QApplication app(argc, argv);
	return solverUIMain(argc, argv);
}
