#pragma once
// The session: who is logged in, on which workstation, in which module and for which company.
// The main window fills it when it starts and shows it in its labels (LBLCUS, LBLUSUARIO,
// LBLCMS, LBLNASHA, LBLCOMPUTADOR, LBLcCUMRD, LBLNR_LOG, LBLEMPRESA, LBLCODEMPRESA, LBLcRSS);
// procedures and screens read it here, never from the main window's labels.

#include <QString>

namespace core {

struct Sessao {
    QString CUS;         // the user's code ("" until the login has passed)
    QString USUARIO;     // the user's name
    QString CMS;         // module number of this program
    QString NASHA;       // the user's access level
    QString COMPUTADOR;  // the workstation's name
    QString cCUMRD;      // the workstation's code, "0" when it is not registered
    QString NR_LOG;      // number of the user's session row
    QString EMPRESA;     // the installation company's name (report headers)
    QString CODEMPRESA;  // its identification code
    QString cRSS;        // the installation's company key (configuration rows)

    // The values read as numbers, as the captions are read ("" and text give 0).
    long long cus() const;
    long long cms() const;
    long long nivel() const;
    long long ccumrd() const;
    long long nrLog() const;
    long long crss() const;
};

// The session. Read before the main window has started, it starts the main window (whose start
// fills it), as reading one of the main window's labels did.
const Sessao& SESSAO();
// True once the main window has filled the session; reading this starts nothing.
bool SESSAO_ABERTA();
// The main window (and tests) fill the session; ENCERRAR_SESSAO empties it when the main
// window is unloaded.
void DEFINIR_SESSAO(const Sessao& sessao);
void ENCERRAR_SESSAO();

}  // namespace core
