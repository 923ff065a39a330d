#include "TelaRegistro.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

TelaRegistro::TelaRegistro(const QString& nomeTela, const IdentidadeRegistro& identidade)
    : TelaCadastro(nomeTela), identidade_(identidade)
{
    setFixedSize(px(identidade.largura), px(identidade.altura));
    keyPreview = true;
    if (identidade.comFormulario) LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO");
    if (identidade.partida == IdentidadeRegistro::Partida::B) LBLENTRFORM = criarOculto<Rotulo>("LBLENTRFORM");
}

QString TelaRegistro::codigoErro(int numero) const
{
    return QString::fromUtf8(identidade_.prefixo) +
           QString::number(numero).rightJustified(identidade_.digitos, QLatin1Char('0'));
}

void TelaRegistro::trap(int numero, const char* procedimento, const std::function<void()>& corpo)
{
    ui::trap(this, codigoErro(numero), QString::fromUtf8(procedimento), corpo);
}

void TelaRegistro::criarBusca(QWidget* pai, int esquerda, int topo, int largura, const char* legendaModo,
                              bool comOpcoes)
{
    FRAGRID = criar<Moldura>("FRAGRID", esquerda, topo, largura, comOpcoes ? 1260 : 840, pai);
    FRAGRID->setTitle(MODO_ENTER);
    if (legendaModo) {
        LBLMNOME = criar<Rotulo>("LBLMNOME", 120, 340, 1900, 285, FRAGRID);
        LBLMNOME->setText(QString::fromUtf8(legendaModo));
    }
    TXTPESQUISA = criar<CaixaTexto>("TXTPESQUISA", 2100, 300, largura - 4300, 330, FRAGRID);
    LBLLIMPARPESQUISA = criar<Rotulo>("LBLLIMPARPESQUISA", largura - 2100, 340, 1900, 285, FRAGRID);
    LBLLIMPARPESQUISA->setText("LIMPAR PESQUISA");
    pesquisa.moldura = FRAGRID;
    pesquisa.texto = TXTPESQUISA;
    pesquisa.nome = LBLMNOME;
    pesquisa.limpar = LBLLIMPARPESQUISA;
    if (!comOpcoes) return;
    int x = 2100;
    for (auto [opcao, nome, texto] : {std::tuple{&pesquisa.qualquerParte, "OPTQQPARTE", "Q.Q PARTE"},
                                      {&pesquisa.comeco, "OPTCOMECA", "COMEÇO"},
                                      {&pesquisa.fim, "OPTFIM", "FIM"}}) {
        *opcao = criar<Opcao>(nome, x, 760, 1500, 330, FRAGRID);
        (*opcao)->setText(QString::fromUtf8(texto));
        x += 1560;
    }
    pesquisa.qualquerParte->setChecked(true);
}

void TelaRegistro::criarBotoesRegistro(int topo)
{
    int esquerda = 120;
    for (auto [membro, nome, texto] : {std::tuple{&BtSalvar, "BtSalvar", "&Salvar"},
                                       {&BtAlterar, "BtAlterar", "&Alterar"},
                                       {&BtExcluir, "BtExcluir", "&Excluir"},
                                       {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                                       {&BTSAIR, "BTSAIR", "&Sair"},
                                       {&BTAJUDA, "BTAJUDA", "AJUDA"}}) {
        *membro = criar<Botao>(nome, esquerda, topo, 1440, 480);
        (*membro)->setText(QString::fromUtf8(texto));
        esquerda += 1560;
    }
}

void TelaRegistro::ligarQuadro(Rotulo* chave, QWidget* entrada)
{
    chave_ = chave;
    entrada_ = entrada;
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    if (LBLMNOME) LBLMNOME->Click = [this] { LBLMNOME_Click(); };
    LBLLIMPARPESQUISA->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    // the help button has no action on these registers
}

void TelaRegistro::Form_Load()
{
    trap(0, "Form_Load", [this] {
        const IdentidadeRegistro& id = identidade_;
        const QString nome = QString::fromUtf8(id.nomeLogico);
        if (id.partida == IdentidadeRegistro::Partida::A) {
            const QString testado = QString::fromUtf8(id.contextoTestado);
            if (G_CONTEXTO_RECEBIDO == testado) {
                G_CONTEXTO = testado;
            } else {
                G_CONTEXTO_RECEBIDO = G_CONTEXTO;
                G_PROCESSO_SALVO = G_PROCESSO;
            }
            G_FORM_ATUAL = nome;
            if (LBLFORMULARIO) LBLFORMULARIO->setText(nome);
            posicionar(0, 0, id.largura, id.altura);
        } else {
            posicionar(0, 0, 12000, 9000);
            G_OCIOSO = QStringLiteral("NÃO");
            G_FORM_ATUAL = nome;
            LBLFORMULARIO->setText(nome);
            LBLENTRFORM->setText(G_CONTEXTO);
            G_PROCESSO_SALVO = G_PROCESSO;
        }
        irPara("INICIAR");
    });
}

void TelaRegistro::INICIAR_TELA()
{
    trap(2, "INICIAR_TELA", [this] { prepararTela(); });
}

void TelaRegistro::IDENTIFICAR_FORMULARIO()
{
    trap(1, "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(identidade_.formulario); });
}

void TelaRegistro::BtSalvar_Click()
{
    trap(103, "BtSalvar_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR();
        BTCANCELAR_Click();
    });
}

void TelaRegistro::BtAlterar_Click()
{
    trap(104, "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

void TelaRegistro::BTCANCELAR_Click()
{
    trap(101, "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void TelaRegistro::BTSAIR_Click()
{
    trap(102, "BtSair_Click", [this] { Unload(); });
}

void TelaRegistro::GRIDDADOS_Click()
{
    trap(identidade_.nGrade, "GRIDDADOS_Click", [this] {
        if (!linhaDeDados(*GRIDDADOS)) return;
        chave_->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        irPara("SEL");
    });
}

void TelaRegistro::LBLLIMPARPESQUISA_Click()
{
    trap(identidade_.nLimpar, "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

void TelaRegistro::LBLMNOME_Click()
{
    trap(identidade_.nModo, "LBLMNOME_Click", [this] { alternarModo(FRAGRID); });
}

void TelaRegistro::TXTPESQUISA_Change()
{
    trap(identidade_.nMudanca, "TXTPESQUISA_Change", [this] {
        if (!buscaAoDigitar(FRAGRID) || TXTPESQUISA->text().isEmpty()) return;
        CARREGAR_GRIDDADOS();
        entrada_->hide();
    });
}

void TelaRegistro::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap(identidade_.nTecla, "TXTPESQUISA_KeyPress", [&] {
        if (KeyAscii == 13 && !TXTPESQUISA->text().isEmpty()) {
            CARREGAR_GRIDDADOS();
            if (identidade_.buscaOcultaEntrada) entrada_->hide();
        }
        if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void TelaRegistro::mostrarPagina(Abas* abas, int pagina)
{
    abas->show();
    for (int i = 0; i < abas->Tabs(); ++i) abas->setTabVisible(i, false);
    if (pagina < 0) return;
    abas->setTabVisible(pagina, true);
    abas->setTab(pagina);
}

void TelaRegistro::ajuda(const QString& texto)
{
    LBLAJUDA->show();
    LBLAJUDA->setText(texto);
}

void TelaRegistro::recusar(const QString& texto, const QString& titulo, QWidget* foco)
{
    mensagem(texto, INFORMACAO, titulo);
    G_VER = "VER";
    if (foco) SetFocus(foco);
}

}  // namespace registers
