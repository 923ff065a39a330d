#pragma once
// The main window: the launcher of every working screen and the holder of the session. Its
// labels carry the logged-in user, the module, the access level, the workstation and the
// installation's company; the other screens read them from here.

#include "sessao.h"

#include "platform/controles.h"
#include "platform/ui.h"

namespace core {

// What the library menu's two items without a screen say when chosen: where a model's bulletins
// and schemes are looked up.
inline const QString MSG_MENU_BIT_TECNICA = QStringLiteral(
    "AS BITS TÉCNICAS DE UM MODELO SE CONSULTAM EM BIBLIOTECA › DOCUMENTOS: HARDWARE, CONSULTAR, O EQUIPAMENTO E "
    "A ABA Bit Técnica - ESTE ITEM DO MENU NÃO ABRE NENHUMA TELA");
inline const QString MSG_MENU_ESQUEMA_ELETRICO = QStringLiteral(
    "OS DOCUMENTOS DE UM MODELO, O ESQUEMA ELETRICO ENTRE ELES, SE CONSULTAM EM BIBLIOTECA › DOCUMENTOS: HARDWARE, "
    "CONSULTAR E O EQUIPAMENTO - ESTE ITEM DO MENU NÃO ABRE NENHUMA TELA");

class ABERTURA : public plataforma::ui::Form {
    Q_OBJECT
public:
    ABERTURA();
    ~ABERTURA() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // The main window's close box unloads it: its Form_Unload closes the session row as its Sair
    // does, and the program ends with its last window (its Sair ends it at once).
    void fecharPelaCaixa() override { plataforma::ui::fronteira([this] { Unload(); }); }

    // Re-arms the idle exit and sets the access-level menus; screens call it when they close.
    void ATUALIZAR_TELAABERTA();
    // Fills the session and shows it in the session labels (the start does; tests too).
    void publicarSessao(const Sessao& sessao);
    // The text with its first character moved to its end (also in the caller's variable).
    static QString ScrollText(QString& strText);

    void Timer1_Timer();
    // The idle exit, once a minute: while the idle flag G_OCIOSO is "SIM", no screen holds typed,
    // unsaved input and the user's latest input in any window is minutosSemUso() old or more, the
    // warning counts down segundosAvisoSaida() (any input cancels it) and the program then leaves
    // as through the exit button.
    void TIM_A_Timer();
    // While errors are kept at this workstation (the database did not answer their report), asks
    // every ten seconds whether it answers again, without waiting for it, and has them recorded once
    // it does (TENTAR_ERROS_GUARDADOS).
    void TIM_ERROS_GUARDADOS_Timer();
    // The settings "Ociosidade/MinutosSemUso" (5) and "Ociosidade/SegundosAviso" (60).
    static int minutosSemUso();
    static int segundosAvisoSaida();
    static constexpr int MINUTOS_SEM_USO = 5;
    static constexpr int SEGUNDOS_AVISO_SAIDA = 60;
    void BTSAIR_Click();
    void BTCORREIO_Click();
    void BTFORMULARIOS_Click();
    void BTRCFI_Click();
    void BTCTRAL_RH_Click();
    void BTAGENDA_Click();
    void BTGERSERV_Click();
    void BTVERSAO_Click();
    void MNU_SAIR_Click();
    void MNUCHAMADO_Click();
    void MNU_SUPERVISOR_TECNICO_Click();
    void MNU_TECNICO_Click();
    void MNU_BTEC_DOC_Click();
    void MNU_RMR_Click();
    void MNU_RME_Click();
    void MNU_RMX_Click();
    void MNU_SERV_INTERNO_Click();
    void MNUGESTOR_Click();
    void MNUETIQUETA_Click();
    void MNUFICHAENTRADA_Click();
    void MNUCADDEFE_Click();
    void MNU_CADCLISERV_Click();
    void MNU_CADEQUIP_Click();
    void MNUCSTACAD_Click();
    void MNURELCAD_Click();
    void MNU_AJUDA_Click();

    // the whole minutes without input the idle exit counted at its latest tick (99: it left)
    int CONTADOR_OCIOSO = 0;

    // session labels
    plataforma::ui::Rotulo* LBLEMPRESA;     // installation company's name
    plataforma::ui::Rotulo* LBLCODEMPRESA;  // installation company's identification code
    plataforma::ui::Rotulo* LBLcRSS;        // installation's company key (configuration rows)
    plataforma::ui::Rotulo* LBLCUS;         // logged-in user's code
    plataforma::ui::Rotulo* LBLUSUARIO;     // user's name
    plataforma::ui::Rotulo* LBLCMS;         // module number of this program
    plataforma::ui::Rotulo* LBLCFS;
    plataforma::ui::Rotulo* LBLPRC;
    plataforma::ui::Rotulo* LBLPSE;
    plataforma::ui::Rotulo* LBLNASHA;       // user's access level
    plataforma::ui::Rotulo* LBLCOMPUTADOR;  // workstation name
    plataforma::ui::Rotulo* LBLcCUMRD;      // workstation code, "0" when not registered
    plataforma::ui::Rotulo* LBLNR_LOG;      // number of the user's session row
    plataforma::ui::Rotulo* LBLDATA;        // today's date as shown
    plataforma::ui::Rotulo* LBLHORA;        // the clock

    plataforma::ui::Rotulo* PCTLOGO;
    plataforma::ui::Botao* BTVERSAO;
    plataforma::ui::Moldura* FRAESPECIAL;
    plataforma::ui::Botao* BTFORMULARIOS;
    plataforma::ui::Botao* BTCTRAL_RH;
    plataforma::ui::Botao* BTCORREIO;
    plataforma::ui::Botao* BTGERSERV;
    plataforma::ui::Botao* BTRCFI;
    plataforma::ui::Botao* BTAGENDA;
    plataforma::ui::Botao* BtSair;
    plataforma::ui::Temporizador* Timer1;
    plataforma::ui::Temporizador* TIM_A;
    plataforma::ui::Temporizador* TIM_ERROS_GUARDADOS;

    // the access-level menus of the menu bar
    plataforma::ui::ItemMenu* MNU_SUPERVISOR_TECNICO;
    plataforma::ui::ItemMenu* MNUGESTOR;
    plataforma::ui::ItemMenu* MNU_SAIR;

private:
    // The warning's count is over: the program leaves unless a screen took the user meanwhile.
    void SAIR_POR_FALTA_DE_USO();
    void mostrar(const QString& tela);
    // A menu item's handler: sets the idle flag and the context when given, then shows the
    // screen (none: nothing is shown).
    void abrirPeloMenu(const char* codigo, const char* nome, const char* ocioso, const char* contexto,
                       const char* tela);
    void criarMenus();
};

}  // namespace core
