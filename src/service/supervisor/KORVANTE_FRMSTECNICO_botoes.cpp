// The supervisor desk's buttons: the start of a decision, cancel and exit, and the screens it
// opens (each modally, with the context the screen expects).

#include "KORVANTE_FRMSTECNICO.h"

#include "mesa_supervisor.h"

#include "core/ABERTURA.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

void KORVANTE_FRMSTECNICO::abrir(const char* nome)
{
    Registro::telaPorNome(QString::fromLatin1(nome)).Show(true);
}

void KORVANTE_FRMSTECNICO::voltarAoInicio()
{
    irPara("INICIAR");
}

void KORVANTE_FRMSTECNICO::BtConcluir_Click()
{
    trap("K-0087-00109", "BtConcluir_Click", [this] {
        // a decision with nothing to choose is not begun
        const DecisaoMesa& d = estado_.decisao;
        if (ACOES_DA_FILA(fila(), d.CCSP.texto(), d.IBM).empty()) {
            mensagem(RECUSA_SEM_ACAO(fila(), d.CCSP.texto(), d.SPS.texto(), d.NR_OS), EXCLAMACAO,
                     QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
            return;
        }
        irPara(estado_.TIPO_RS == QLatin1String("EMPRESA") ? "CONCLUIR_OSI" : "CONCLUIR");
    });
}

void KORVANTE_FRMSTECNICO::BTCANCELAR_Click()
{
    trap("K-0087-00101", "BTCANCELAR_Click", [this] { voltarAoInicio(); });
}

void KORVANTE_FRMSTECNICO::BtSair_Click()
{
    trap("K-0087-00102", "BtSair_Click", [this] {
        tela<core::ABERTURA>().ATUALIZAR_TELAABERTA();
        Unload();
    });
}

void KORVANTE_FRMSTECNICO::BTAJUDA_Click()
{
    trap("K-0087-00100", "BTAJUDA_Click", [] { abrir("SIS_FRMAJUDA"); });
}

void KORVANTE_FRMSTECNICO::BTORCA_Click()
{
    trap("K-0087-00142", "BTORCA_Click", [] { abrir("KORVANTE_FRMORCA_SUPERVISORTEC"); });
}

void KORVANTE_FRMSTECNICO::BTPRODUCAO_Click()
{
    trap("K-0087-00140", "BTPRODUCAO_Click", [] {
        G_CONTEXTO = QStringLiteral("FICHA PRODUCAO");
        abrir("KORVANTE_FRMFPRODUCAO_TECNICA");
    });
}

void KORVANTE_FRMSTECNICO::BTLAUDOTECNICO_Click()
{
    trap("K-0087-00146", "BTLAUDOTECNICO_Click", [] {
        G_CONTEXTO = QStringLiteral("SUPERVICOR TECNICO");
        abrir("KORVANTE_FRMLAUDOTECNICO");
    });
}

void KORVANTE_FRMSTECNICO::BTLAUDO_Click()
{
    trap("K-0087-01066", "BTLAUDO_Click", [] { abrir("KORVANTE_FRMLAUDO_TECNICO"); });
}

void KORVANTE_FRMSTECNICO::BTCTRLSAIDA_Click()
{
    trap("K-0087-01067", "BTCTRLSAIDA_Click", [] {
        // the desk's own context, none: the screen offers its maintenance (652), whatever context
        // a screen opened before left behind (the maintenance entries' "ESTORNAR" would turn it into
        // the reversals)
        G_CONTEXTO.clear();
        abrir("CTRLEPROD_FRMCTRLEPF");
    });
}

void KORVANTE_FRMSTECNICO::BtAguarda_Click()
{
    trap("K-0087-01069", "BtAguarda_Click", [] { abrir("KORVANTE_FRMCTRLE_PECA_SUPERVISOR"); });
}

void KORVANTE_FRMSTECNICO::BTDETPROD_Click()
{
    trap("K-0087-01070", "BTDETPROD_Click", [] { abrir("KORVANTE_FRMCSTA_FICHAENTRADA"); });
}

void KORVANTE_FRMSTECNICO::BTGERENTE_Click()
{
    trap("K-0087-01071", "BTGERENTE_Click", [] {
        G_CONTEXTO = QStringLiteral("SUPERVISOR");
        abrir("KORVANTE_FRMGERENCIADOR");
    });
}

// The right-click menu: the service-order maintenance in the menu item's mode.
void KORVANTE_FRMSTECNICO::MNU_ESTORNAR_Click()
{
    trap("K-0087-00707", "MNU_ESTORNAR_Click", [] {
        G_CONTEXTO = QStringLiteral("ESTORNAR");
        abrir("KORVANTE_FRMCMER_SERVICO");
    });
}

void KORVANTE_FRMSTECNICO::MNU_REPARO_Click()
{
    trap("K-0087-00704", "MNU_REPARO_Click", [] {
        G_CONTEXTO = QStringLiteral("REPARO");
        abrir("KORVANTE_FRMCMER_SERVICO");
    });
}

void KORVANTE_FRMSTECNICO::MNU_REIMPRIMIR_Click()
{
    trap("K-0087-00708", "MNU_REIMPRIMIR_Click", [] {
        G_CONTEXTO = QStringLiteral("REIMPRIMIR");
        abrir("KORVANTE_FRMCMER_SERVICO");
    });
}

}  // namespace service
