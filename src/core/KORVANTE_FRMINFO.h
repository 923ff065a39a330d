#pragma once
// The system information window: the running program's version, the workstation, when this
// version was installed for the module and on the workstation, and how long the workstation
// and the program have been running. It only reads and shows.

#include "platform/controles.h"
#include "platform/ui.h"

#include <QElapsedTimer>

class QTabWidget;

namespace core {

class KORVANTE_FRMINFO : public plataforma::ui::Form {
    Q_OBJECT
public:
    KORVANTE_FRMINFO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void MOSTRAR_DADOS();
    void MOSTRAR_OBJETOS();
    void BTOK_Click();

    // "12:05:09": hours (at least two digits, as many as needed), minutes and seconds.
    static QString DURACAO(qint64 segundos);

    QTabWidget* TABINFO;
    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Moldura* FRASISOP;
    plataforma::ui::Moldura* FRAATUALIZACAO;
    plataforma::ui::Moldura* FRADETALHES;
    plataforma::ui::Botao* BTOK;

    // "MERIDANO18"
    plataforma::ui::Rotulo* LBLMAJOR;
    plataforma::ui::Rotulo* LBLMINOR;
    plataforma::ui::Rotulo* LBLREVISION;
    plataforma::ui::Rotulo* LBLTIPO;
    plataforma::ui::Rotulo* LBLINFOSISTEMA;
    plataforma::ui::Rotulo* LBLUTC;
    // "Sis Operacional"
    plataforma::ui::Rotulo* LBLSISTEMAOPERACIONAL;
    plataforma::ui::Rotulo* LBLVERSAOSIS;
    plataforma::ui::Rotulo* LBLUSUARIOPC;
    plataforma::ui::Rotulo* LBLCOMPANY;
    // "Atualização" (object names carry the accents: LBLDATAHORA_ATUALIZAÇÃO_SISTEMA …)
    plataforma::ui::Rotulo* LBLDATAHORA_ATUALIZACAO_SISTEMA;
    plataforma::ui::Rotulo* LBLDATAHORA_ATUALIZACAO_SISTEMA_PC;
    plataforma::ui::Rotulo* LBLDATAHORA_ATUALIZACAO_BCO;
    plataforma::ui::Rotulo* LBLDATAHORA_ATUALIZACAO_BCOPC;
    plataforma::ui::Rotulo* LBLDATAHORA_ATUALIZACAO_RELATORIO;
    plataforma::ui::Rotulo* LBLDATAHORA_ATUALIZACAO_RELATORIOPC;
    // "+Detalhes"
    plataforma::ui::Rotulo* LBLCOMPUTADOR;
    plataforma::ui::Rotulo* LBLRAM;
    plataforma::ui::Rotulo* LBLPcTime;
    plataforma::ui::Rotulo* LBLSysTime;
    plataforma::ui::Rotulo* LBLTotalRegs;
    plataforma::ui::Rotulo* LBLTotalLogs;
    plataforma::ui::Rotulo* LBLLoadTime;
    // identity and state
    plataforma::ui::Rotulo* LBLCFS;
    plataforma::ui::Rotulo* LBLCMS;
    plataforma::ui::Rotulo* LBLPRC;
    plataforma::ui::Rotulo* LBLPSE;
    plataforma::ui::Rotulo* LBLSELECAO;
    plataforma::ui::Rotulo* LBLPROCESSO;

private:
    QElapsedTimer carregamento_;  // from the start of Form_Load
};

}  // namespace core
