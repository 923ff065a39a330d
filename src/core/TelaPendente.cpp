#include "TelaPendente.h"

#include "platform/globais.h"

using namespace plataforma::ui;

namespace core {

TelaPendente::TelaPendente(const QString& nomeTela, const QString& descricao)
    : Form(nomeTela), descricao_(descricao)
{
    setWindowTitle(descricao);
    setFixedSize(px(7200), px(2400));
    LBLFORMULARIO = criar<Rotulo>("LBLFORMULARIO", 240, 240, 6720, 300);
    LBLAVISO = criar<Rotulo>("LBLAVISO", 240, 720, 6720, 600);
    LBLAVISO->setWordWrap(true);
    BtSair = criar<Botao>("BtSair", 5400, 1560, 1560, 480);
    BtSair->setText("&Sair");
    BtSair->Click = [this] { Unload(); };
}

void TelaPendente::Form_Load()
{
    G_CONTEXTO_RECEBIDO = G_CONTEXTO;
    LBLFORMULARIO->setText(descricao_);
    LBLAVISO->setText("ESTA TELA AINDA NÃO ESTÁ DISPONÍVEL NESTA VERSÃO DO SISTEMA.");
}

void REGISTRAR_TELA_PENDENTE(const QString& nomeTela, const QString& descricao)
{
    if (Registro::temFabrica(nomeTela)) return;
    Registro::registrarFabrica(nomeTela, [nomeTela, descricao] { return new TelaPendente(nomeTela, descricao); });
}

}  // namespace core
