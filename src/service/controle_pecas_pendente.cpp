#include "controle_pecas_pendente.h"

using namespace plataforma::ui;

namespace service {

namespace {

core::DescricaoTelaPendente descricao(const char* nome, const char* formulario)
{
    core::DescricaoTelaPendente d;
    d.nome = QString::fromLatin1(nome);
    d.formulario = QString::fromUtf8(formulario);
    return d;
}

}  // namespace

KORVANTE_FRMSTECNICO_PENDENTE::KORVANTE_FRMSTECNICO_PENDENTE()
    : core::TelaPendente([] {
          core::DescricaoTelaPendente d = descricao("KORVANTE_FRMSTECNICO", "SUPERVISOR TECNICO");
          d.saida = core::DescricaoTelaPendente::Saida::AtualizarTelaAberta;
          return d;
      }())
{
    BtAguarda = criar<Botao>("BtAguarda", 3720, 1560, 2400, 480);
    BtAguarda->setText(QStringLiteral("CTRL Peça Supervisor"));
    BtAguarda->Click = [this] { BtAguarda_Click(); };
}

void KORVANTE_FRMSTECNICO_PENDENTE::BtAguarda_Click()
{
    trap("", "BtAguarda_Click",
         [] { Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCTRLE_PECA_SUPERVISOR")).Show(true); });
}

KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE::KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE()
    : core::TelaPendente(descricao("KORVANTE_FRMCTRLE_PECA_SUPERVISOR", "CTRL PECA SUPERVISOR"))
{
    BTOUTRASSAIDAS = criar<Botao>("BTOUTRASSAIDAS", 3720, 1560, 2400, 480);
    BTOUTRASSAIDAS->setText(QStringLiteral("Estoque Outra Saida"));
    BTOUTRASSAIDAS->Click = [this] { BTOUTRASSAIDAS_Click(); };
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE::BTOUTRASSAIDAS_Click()
{
    trap("K-0305-00058", "BTOUTRASSAIDAS_Click",
         [] { Registro::telaPorNome(QStringLiteral("KORVANTE_FRMESTOQUE_OUTRASSAIDAS")).Show(true); });
}

void REGISTRAR_TELAS_PENDENTES_CONTROLE_PECAS()
{
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMSTECNICO")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMSTECNICO"),
                                   [] { return new KORVANTE_FRMSTECNICO_PENDENTE; });
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMCTRLE_PECA_SUPERVISOR")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCTRLE_PECA_SUPERVISOR"),
                                   [] { return new KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE; });
}

}  // namespace service
